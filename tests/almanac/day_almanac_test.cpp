// The almanac page of a day: published almanac pages, the mansion cycle
// against the weekday, the double hours at 23:00, the pentads and 入梅/出梅.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "almanac/almanac_page.h"
#include "almanac/almanac_tables.h"
#include "almanac/day_almanac.h"
#include "almanac/day_description.h"
#include "almanac/day_officer_name.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"
#include "lunar_service/lunar_service.h"

namespace {

DayAlmanac At(int y, int m, int d, int hour = 0) { return DescribeAlmanac(MakeDate(y, m, d, hour, 0, 0)); }

// Hour h of the day of `day` (whose time of day is not used).
DateValue AtHour(DateValue day, int hour) { return MakeDate(YearOf(day), MonthOf(day), DayOf(day), hour, 30, 0); }

std::string HourSpirits(const DayAlmanac& a) {
  std::string text;
  for (const AlmanacHour& h : a.hours) text += h.spirit;
  return text;
}

}  // namespace

// Days as published almanac pages print them. An empty field is one the
// page does not give (or gives in another reading, named in the comment).
TEST(DayAlmanac, AgreesWithPublishedAlmanacPages) {
  struct Case {
    const char* source;
    int y, m, d;
    const char* dayPair;
    const char* clash;
    const char* nayin;
    const char* mansion;
    const char* spirit;
    const char* pengzu;
    const char* fetus;
    const char* joy;
    const char* fortune;
    const char* wealth;
  } const cases[] = {
      // huangli.0564bbs.cn/huangli/2024-09-18.html (it writes 井泉水 for
      // 泉中水 and 宴客 for 会客, the other readings of the same texts).
      {"2024-09-18", 2024, 9, 18, "乙酉", "冲兔(己卯) 煞东", "", "轸水蚓 吉", "玉堂 黄道", "", "碓磨门外西北",
       "西北", "西南", "东北"},
      // huangli.0564bbs.cn/huangli/2024-09-21.html
      {"2024-09-21", 2024, 9, 21, "戊子", "冲马(壬午) 煞南", "霹雳火", "氐土貉 凶", "司命 黄道",
       "戊不受田田主不祥 子不问卜自惹祸殃", "房床碓外正北", "东南", "东北", "正北"},
      // time136.com/huangli/2025-7-23.html
      {"2025-07-23", 2025, 7, 23, "癸巳", "冲猪(丁亥) 煞东", "", "", "", "癸不词讼理弱敌强 巳不远行财物伏藏",
       "占房床房内北", "东南", "东北", "正南"},
      // time136.com/huangli/2023-12-30.html
      {"2023-12-30", 2023, 12, 30, "壬戌", "冲龙(丙辰) 煞北", "", "", "", "壬不汲水更难提防 戌不吃犬作怪上床",
       "仓库栖外东南", "正南", "东南", "正南"},
      // navios.cn's page of 2025-02-21 (its 胎神 仓库栖 is 壬戌's; the table's
      // 辛酉 is 厨灶门外东南, so that field is left out).
      {"2025-02-21", 2025, 2, 21, "辛酉", "冲兔(乙卯) 煞东", "石榴木", "", "玄武 黑道",
       "辛不合酱主人不尝 酉不会客醉坐颠狂", "", "", "", "正东"},
      // big.huangli999.com/huangli/2024_3_28.html: 明堂 黄道, 井木犴.
      {"2024-03-28", 2024, 3, 28, "", "", "", "井木犴 吉", "明堂 黄道", "", "", "", "", ""},
      // big.huangli999.com/huangli/1973_7_7.html: 白虎 黑道, 氐土貉, clashes the dog.
      {"1973-07-07", 1973, 7, 7, "", "冲狗", "", "氐土貉 凶", "白虎 黑道", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    const DayAlmanac a = At(c.y, c.m, c.d);
    auto check = [&](const char* expected, std::string_view actual, const char* field) {
      if (*expected) {
        EXPECT_EQ(actual.substr(0, std::string_view(expected).size()), expected) << c.source << " " << field;
      }
    };
    check(c.dayPair, a.dayPair, "day pair");
    check(c.clash, a.clashText, "clash");
    check(c.nayin, a.dayNayin, "nayin");
    check(c.mansion, a.mansionText, "mansion");
    check(c.spirit, a.spiritText, "spirit");
    check(c.pengzu, a.pengzu, "pengzu");
    check(c.fetus, a.fetusSpirit, "fetus spirit");
    check(c.joy, a.joySpirit, "joy");
    check(c.fortune, a.fortuneSpirit, "fortune");
    check(c.wealth, a.wealthSpirit, "wealth");
  }
  // The hour table of 2024-09-21 (戊子) on the same page: 壬子 .. 癸亥, 子
  // 金匮 .. 亥 朱雀 (元武 there for 玄武).
  const DayAlmanac a = At(2024, 9, 21);
  EXPECT_EQ(a.hours[0].pair, "壬子");
  EXPECT_EQ(a.hours[11].pair, "癸亥");
  EXPECT_EQ(HourSpirits(a), "金匮天德白虎玉堂天牢玄武司命勾陈青龙明堂天刑朱雀");
  EXPECT_TRUE(a.hours[0].yellowPath);
  EXPECT_FALSE(a.hours[2].yellowPath);
}

// The officer (建除) and the day's spirit (值神) around a 节 as almanac pages
// print them: both count from the month that begins on the 节's civil day,
// so the 节's day repeats the officer of the day before, and from there to
// T - 1 (T the first day carrying the new month's branch) the printed
// officer is one before the one the grid's default counts. Each row names
// its page; J is the 节's day.
TEST(DayAlmanac, OfficerAndSpiritAroundTheJieAsPublished) {
  struct Case {
    const char* source;
    int y, m, d;
    const char* officer;  // as printed
    const char* spirit;
  } const cases[] = {
      // 立秋 2023-08-08 (J; T 08-18): 满, where the default counts 平.
      {"nl.wmou.com/date/2023-08-08.html", 2023, 8, 8, "满", "司命 黄道"},
      // 立春 2053-02-03; 02-04 is J + 1 (T 02-11): 执, the default 破.
      {"nl.wmou.com/date/2053-02-04.html", 2053, 2, 4, "执", "玉堂 黄道"},
      // 白露 2024-09-07; 09-17 is T - 1: 闭, the default 建.
      {"nl.wmou.com/date/2024-09-17.html", 2024, 9, 17, "闭", "白虎 黑道"},
      // T of 白露 2024: both rules give 建 (its 凶煞 list 月建 as well).
      {"huangli.0564bbs.cn/huangli/2024-09-18.html", 2024, 9, 18, "建", "玉堂 黄道"},
      // The day after T of 立春 2024 (T 02-08).
      {"nl.wmou.com/date/2024-02-09.html", 2024, 2, 9, "除", "朱雀 黑道"},
      // 立秋 2009-08-07 fell on a 申 day: J = T, 建 on J - 1 and J alike.
      {"nl.wmou.com/date/2009-08-07.html", 2009, 8, 7, "建", "天牢 黑道"},
      // The day before 白露 2010 (09-08), still the 申 month.
      {"nl.wmou.com/date/2010-09-07.html", 2010, 9, 7, "建", "天牢 黑道"},
      // 白露 2032-09-07; 09-12 is T.
      {"nl.wmou.com/date/2032-09-12.html", 2032, 9, 12, "建", "玉堂 黄道"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(DayOfficerName(c.y, c.m, c.d, OfficerChangeover::kTermDay), c.officer);
    EXPECT_EQ(At(c.y, c.m, c.d).spiritText, c.spirit);
    if (InAlmanacYears(c.y)) {
      const DateValue day = MakeDate(c.y, c.m, c.d, 0, 0, 0);
      EXPECT_EQ(DescribeDay(day, OfficerChangeover::kTermDay).officer, c.officer);
      EXPECT_EQ(DescribeDay(day).officerAsPrinted, c.officer);
    }
  }
}

// Twelve days in a row from 1949-10-01 (甲子) cover every stem and branch;
// the texts are those of the 彭祖百忌 verses, the 纳音 table of 《三命通会》
// and 《协纪辨方书》's 胎神 table, the clash pair and 煞 of the usual rule.
TEST(DayAlmanac, EveryStemAndBranchFromJiazi) {
  struct Case {
    const char* pair;
    const char* clash;
    const char* nayin;
    const char* pengzu;
    const char* fetus;
    const char* joy;
    const char* fortune;
    const char* wealth;
    const char* yang;
    const char* yin;
  } const cases[] = {
      {"甲子", "冲马(戊午) 煞南", "海中金", "甲不开仓财物耗散 子不问卜自惹祸殃", "占门碓外东南", "东北", "正北", "东北", "西南", "东北"},
      {"乙丑", "冲羊(己未) 煞东", "海中金", "乙不栽植千株不长 丑不冠带主不还乡", "碓磨厕外东南", "西北", "西南", "东北", "西南", "正北"},
      {"丙寅", "冲猴(庚申) 煞北", "炉中火", "丙不修灶必见灾殃 寅不祭祀神鬼不尝", "厨灶炉外正南", "西南", "西北", "西南", "正西", "西北"},
      {"丁卯", "冲鸡(辛酉) 煞西", "炉中火", "丁不剃头头必生疮 卯不穿井水泉不香", "仓库门外正南", "正南", "东南", "西南", "西北", "正西"},
      {"戊辰", "冲狗(壬戌) 煞南", "大林木", "戊不受田田主不祥 辰不哭泣必主重丧", "房床栖外正南", "东南", "东北", "正北", "东北", "西南"},
      {"己巳", "冲猪(癸亥) 煞东", "大林木", "己不破券二比并亡 巳不远行财物伏藏", "占门床外正南", "东北", "正北", "正北", "正北", "西南"},
      {"庚午", "冲鼠(甲子) 煞北", "路旁土", "庚不经络织机虚张 午不苫盖屋主更张", "占碓磨外正南", "西北", "西南", "正东", "东北", "西南"},
      {"辛未", "冲牛(乙丑) 煞西", "路旁土", "辛不合酱主人不尝 未不服药毒气入肠", "厨灶厕外西南", "西南", "西北", "正东", "东北", "正南"},
      {"壬申", "冲虎(丙寅) 煞南", "剑锋金", "壬不汲水更难提防 申不安床鬼祟入房", "仓库炉外西南", "正南", "东南", "正南", "正东", "东南"},
      {"癸酉", "冲兔(丁卯) 煞东", "剑锋金", "癸不词讼理弱敌强 酉不会客醉坐颠狂", "房床门外西南", "东南", "东北", "正南", "东南", "正东"},
      {"甲戌", "冲龙(戊辰) 煞北", "山头火", "甲不开仓财物耗散 戌不吃犬作怪上床", "门鸡栖外西南", "东北", "正北", "东北", "西南", "东北"},
      {"乙亥", "冲蛇(己巳) 煞西", "山头火", "乙不栽植千株不长 亥不嫁娶不利新郎", "碓磨床外西南", "西北", "西南", "东北", "西南", "正北"},
  };
  int offset = 0;
  for (const Case& c : cases) {
    const DayAlmanac a = At(1949, 10, 1 + offset++);
    EXPECT_EQ(a.dayPair, c.pair);
    EXPECT_EQ(a.clashText, c.clash) << c.pair;
    EXPECT_EQ(a.dayNayin, c.nayin) << c.pair;
    EXPECT_EQ(a.pengzu, c.pengzu) << c.pair;
    EXPECT_EQ(a.fetusSpirit, c.fetus) << c.pair;
    EXPECT_EQ(a.joySpirit, c.joy) << c.pair;
    EXPECT_EQ(a.fortuneSpirit, c.fortune) << c.pair;
    EXPECT_EQ(a.wealthSpirit, c.wealth) << c.pair;
    EXPECT_EQ(a.yangNoble, c.yang) << c.pair;
    EXPECT_EQ(a.yinNoble, c.yin) << c.pair;
  }
  // The last pairs of the cycle: 癸亥 大海水, and 甲子 follows.
  EXPECT_EQ(At(1949, 11, 29).dayPair, "癸亥");
  EXPECT_EQ(At(1949, 11, 29).dayNayin, "大海水");
  EXPECT_EQ(At(1949, 11, 29).fetusSpirit, "占房床外东南");
}

// The 28 mansions run unbroken, so each keeps its 七政's weekday: 房 虚 昴 星
// (日) on Sundays, 心 危 毕 张 (月) on Mondays .. 氐 女 胃 柳 (土) on
// Saturdays. Every day of a century is checked.
TEST(DayAlmanac, MansionCycleKeepsItsWeekday) {
  const char* const planetOfWeekday[8] = {"", "日", "月", "火", "水", "木", "金", "土"};
  for (DateValue day = MakeDate(1950, 1, 1, 0, 0, 0); day <= MakeDate(2049, 12, 31, 0, 0, 0); day += 1) {
    const DayAlmanac a = DescribeAlmanac(day);
    const MansionEntry& m = kMansions[a.mansion];
    ASSERT_EQ(m.planet, planetOfWeekday[WeekdayOf(day)]) << DayNumber(day);
    const bool sunMansion = m.name == "房" || m.name == "虚" || m.name == "昴" || m.name == "星";
    ASSERT_EQ(sunMansion, WeekdayOf(day) == 1) << DayNumber(day);
    const DayAlmanac next = DescribeAlmanac(day + 1);
    ASSERT_EQ(next.mansion, (a.mansion + 1) % 28);
  }
  // The cycle runs on at the ends of the range too.
  EXPECT_EQ(kMansions[DescribeAlmanac(kFirstDate).mansion].planet,
            planetOfWeekday[WeekdayOf(kFirstDate)]);
  EXPECT_EQ(kMansions[DescribeAlmanac(kLastDate).mansion].planet, planetOfWeekday[WeekdayOf(kLastDate)]);
}

// At 23:00 the hour is already the next day's 子 hour: its pair is the 子
// row of the next day's table, while the day fields stay the day's own. The
// other hours' pairs are those the service gives at their moments.
TEST(DayAlmanac, HourTableAndTheHourAtEleven) {
  for (const DateValue day : {MakeDate(2024, 2, 9, 0, 0, 0), MakeDate(100, 1, 1, 0, 0, 0),
                              MakeDate(1949, 9, 30, 0, 0, 0), MakeDate(9999, 12, 30, 0, 0, 0)}) {
    const DayAlmanac at23 = DescribeAlmanac(AtHour(day, 23));
    const DayAlmanac next = DescribeAlmanac(day + 1);
    EXPECT_EQ(at23.hourPair, next.hours[0].pair) << DayNumber(day);
    EXPECT_EQ(at23.dayPair, DescribeAlmanac(day).dayPair);
    EXPECT_NE(at23.dayPair, next.dayPair);
    const DayAlmanac today = DescribeAlmanac(day);
    EXPECT_EQ(today.hours[0].span, "23:00-00:59");
    EXPECT_EQ(today.hours[11].span, "21:00-22:59");
    for (int b = 0; b < 12; ++b) {
      std::string hourPair;
      SexagenaryParts(AtHour(day, 2 * b), nullptr, nullptr, nullptr, &hourPair);
      EXPECT_EQ(today.hours[static_cast<std::size_t>(b)].pair, hourPair) << DayNumber(day) << " hour " << b;
    }
  }
  // 2024-09-21 戊子: 子 hour 壬子 冲马(丙午) 煞南, 午 hour 戊午 冲鼠(壬子) 煞北.
  const DayAlmanac a = At(2024, 9, 21);
  EXPECT_EQ(AlmanacHourRowOf(a.hours[0])[6], "冲马(丙午)煞南");
  EXPECT_EQ(AlmanacHourRowOf(a.hours[6])[6], "冲鼠(壬子)煞北");
}

// 2024: 立春 02-04, 雨水 02-19; the pentads begin on the term's day and five
// and ten days after, the third lasting to the next term.
TEST(DayAlmanac, PentadsCountFromTheTermsDay) {
  struct Case {
    int m, d;
    const char* text;
  } const cases[] = {
      {2, 3, "大寒 三候 水泽腹坚"},  {2, 4, "立春 初候 东风解冻"},  {2, 8, "立春 初候 东风解冻"},
      {2, 9, "立春 二候 蛰虫始振"},  {2, 14, "立春 三候 鱼陟负冰"}, {2, 18, "立春 三候 鱼陟负冰"},
      {2, 19, "雨水 初候 獭祭鱼"},   {1, 1, "冬至 三候 水泉动"},    {12, 21, "冬至 初候 蚯蚓结"},
  };
  for (const Case& c : cases) EXPECT_EQ(At(2024, c.m, c.d).pentadText, c.text) << c.m << "-" << c.d;
}

// 入梅 the first 丙 day from 芒种's day, 出梅 the first 未 day from 小暑's
// day; the dates as tabled for 2011-2025 (360doc.com, "入出梅日期", 2014).
TEST(DayAlmanac, PlumRainsAsPublished) {
  struct Case {
    int year;
    int inMonth, inDay, outMonth, outDay;
  } const cases[] = {
      {2011, 6, 10, 7, 15}, {2013, 6, 9, 7, 16}, {2016, 6, 13, 7, 12}, {2019, 6, 8, 7, 9},
      {2020, 6, 12, 7, 15}, {2023, 6, 7, 7, 12}, {2024, 6, 11, 7, 6},
  };
  for (const Case& c : cases) {
    const DayAlmanac a = At(c.year, 1, 1);
    EXPECT_EQ(a.plumRainsIn, MakeDate(c.year, c.inMonth, c.inDay, 0, 0, 0)) << c.year;
    EXPECT_EQ(a.plumRainsOut, MakeDate(c.year, c.outMonth, c.outDay, 0, 0, 0)) << c.year;
    EXPECT_EQ(At(c.year, c.inMonth, c.inDay).plumRainsMark, "入梅");
    EXPECT_EQ(At(c.year, c.outMonth, c.outDay).plumRainsMark, "出梅");
    EXPECT_EQ(At(c.year, c.outMonth, c.outDay + 1).plumRainsMark, "");
  }
  EXPECT_EQ(PlumRainsText(At(2024, 3, 1)), "入梅 06-11 出梅 07-06");
}

// Every day of the range describes, with every field filled, also where the
// month of the 值神 opened in the year before (early January) and at the
// range's ends; a moment outside is clamped.
TEST(DayAlmanac, EveryYearOfTheRangeDescribes) {
  for (const DateValue day : {kFirstDate, kFirstDate + 0.99, MakeDate(101, 1, 3, 0, 0, 0),
                              MakeDate(1600, 1, 2, 0, 0, 0), MakeDate(5000, 6, 30, 0, 0, 0), kLastDate,
                              kLastDate + 400, kFirstDate - 400}) {
    const DayAlmanac a = DescribeAlmanac(day);
    EXPECT_FALSE(a.clashText.empty());
    EXPECT_FALSE(a.yearNayin.empty());
    EXPECT_FALSE(a.monthNayin.empty());
    EXPECT_FALSE(a.hourNayin.empty());
    EXPECT_FALSE(a.spirit.empty());
    EXPECT_FALSE(a.pentadText.empty());
    // 入梅 a 丙 day within ten days from 芒种's, 出梅 a 未 day within
    // twelve from 小暑's, both in the day's own year.
    const int year = YearOf(a.day);
    std::string inPair, outPair;
    SexagenaryParts(a.plumRainsIn, nullptr, nullptr, &inPair, nullptr);
    SexagenaryParts(a.plumRainsOut, nullptr, nullptr, &outPair, nullptr);
    EXPECT_EQ(inPair.substr(0, 3), "丙") << year;
    EXPECT_EQ(outPair.substr(3), "未") << year;
    const int inAfter = DayNumber(a.plumRainsIn) - DayNumber(*SolarTermMoment(year, 9));
    const int outAfter = DayNumber(a.plumRainsOut) - DayNumber(*SolarTermMoment(year, 11));
    EXPECT_TRUE(inAfter >= 0 && inAfter < 10) << year << " " << inAfter;
    EXPECT_TRUE(outAfter >= 0 && outAfter < 12) << year << " " << outAfter;
  }
  EXPECT_EQ(DescribeAlmanac(kLastDate + 400).day, kLastDate);
  EXPECT_EQ(DescribeAlmanac(kFirstDate - 400).day, kFirstDate);
}

// The day spirit follows the solar month, which turns on its 节's civil day:
// 立春 2024 fell on 02-04 (16:27), so 02-03 counts in 丑 and 02-04 in 寅.
TEST(DayAlmanac, SpiritMonthTurnsOnTheJieDay) {
  EXPECT_EQ(At(2024, 2, 3).monthBranch, 1);
  EXPECT_EQ(At(2024, 2, 4).monthBranch, 2);
  EXPECT_EQ(At(2024, 1, 5).monthBranch, 0);   // before 小寒 (01-06): 子
  EXPECT_EQ(At(2024, 1, 6).monthBranch, 1);
  // 寅 month: 青龙 on 子 days; 2024-02-18 was 壬子 (惊蛰 came on 03-05).
  EXPECT_EQ(At(2024, 2, 18).dayPair, "壬子");
  EXPECT_EQ(At(2024, 2, 18).spiritText, "青龙 黄道");
}

// The pentad and the month of the 值神 follow the terms' civil days, walked
// here day by day: across every new year, at the start of the range and at
// its end, where 小寒 comes in late December (9998-12-31, and in the last
// days of 9999 the 小寒 of the year after).
TEST(DayAlmanac, TermFieldsFollowTheTermDaysWalkedInOrder) {
  struct Span {
    int firstYear, lastYear;
  } const spans[] = {{100, 105}, {1999, 2025}, {9994, 9999}};
  for (const Span& span : spans) {
    int term = 0, termDay = 0, jie = 0;
    for (DateValue day = MakeDate(span.firstYear, 1, 1, 0, 0, 0); day <= MakeDate(span.lastYear, 12, 31, 0, 0, 0);
         day += 1) {
      const int d = DayNumber(day);
      if (const int t = SolarTermOfDay(day); t != 0) {
        term = t, termDay = d;
        if (t % 2 == 1) jie = t;
      }
      if (jie == 0) continue;  // until the walk has passed a 节
      const DayAlmanac a = DescribeAlmanac(day);
      ASSERT_EQ(a.pentadTerm, term) << d;
      ASSERT_EQ(a.pentad, std::min((d - termDay) / 5, 2)) << d;
      ASSERT_EQ(a.monthBranch, (2 + (jie - 1) / 2) % 12) << d;
    }
  }
}

// The page that both faces show: the book's 宜 and 忌, its lines (吉神 凶煞
// 九星 旬空) before the day's, in every year; where the grid's officers end
// (before 1901) the 建除 line names the officer the book counts.
TEST(AlmanacPage, LinesAndAdvice) {
  const AlmanacPage page = DescribeAlmanacPage(MakeDate(2024, 9, 18, 15, 0, 0));
  EXPECT_EQ(page.dateText, "2024年9月18日 星期三");
  EXPECT_EQ(page.lunarText, "甲辰年八月十六");
  EXPECT_EQ(page.pairs[3], "丙子时");
  EXPECT_EQ(page.nayins[2], "泉中水");
  const char* const heads[] = {"吉神", "凶煞", "九星", "旬空", "冲煞", "星宿", "建除",
                               "值神", "彭祖", "胎神", "方位", "物候", "梅雨"};
  ASSERT_EQ(page.lines.size(), std::size(heads));
  for (std::size_t i = 0; i < std::size(heads); ++i) EXPECT_EQ(page.lines[i].head, heads[i]);
  EXPECT_EQ(page.lines[6].text, "建");  // T of 白露: both rules agree
  EXPECT_EQ(page.lines[2].text, "年三碧 月七赤");  // 辰年 八月 (卷八 f.27a-b)
  EXPECT_TRUE(page.suitable.starts_with("宜 ") && page.unsuitable.starts_with("忌 "));
  const AlmanacPage old = DescribeAlmanacPage(MakeDate(1850, 6, 1, 0, 0, 0));
  EXPECT_FALSE(old.suitable.empty() && old.unsuitable.empty());
  EXPECT_FALSE(old.lunarText.empty());
  EXPECT_EQ(old.hours[0][0], "子时");
  ASSERT_EQ(old.lines.size(), std::size(heads));
  EXPECT_EQ(old.lines[6].head, "建除");
  EXPECT_EQ(old.lines[6].text, OfficerNameText(DayOfficerNumber(1850, 6, 1, OfficerChangeover::kTermDay)));
}

// The 建除 line gives the officer in force, and on a day where printed
// almanacs count another, theirs too; 宜 and 忌 are the book's, which counts
// as printed almanacs do, whichever rule the line follows.
TEST(AlmanacPage, OfficerLine) {
  const DateValue day = MakeDate(2024, 2, 5, 0, 0, 0);  // 立春 was 02-04, T 02-08
  const AlmanacPage byChangeover = DescribeAlmanacPage(day);
  EXPECT_EQ(byChangeover.lines[6].text, "开（通书作收）");
  const AlmanacPage asPrinted = DescribeAlmanacPage(day, PageHour::kMidnight, OfficerChangeover::kTermDay);
  EXPECT_EQ(asPrinted.lines[6].text, "收");
  EXPECT_EQ(asPrinted.suitable, byChangeover.suitable);
  EXPECT_EQ(asPrinted.unsuitable, byChangeover.unsuitable);
  EXPECT_NE(asPrinted.suitable.find(" 纳财"), std::string::npos);  // 收日 宜纳财 (卷十 f.21a)
}

// The head's fourth pillar: the day's 子 hour (qorvel-cal), the hour of the
// moment with the pairs of that moment (the window, on the selected day),
// or none. 2024-09-21 was a 戊 day: 壬子 at midnight, 丁巳 at 10:00.
TEST(AlmanacPage, HourPillar) {
  const DateValue at10 = MakeDate(2024, 9, 21, 10, 0, 0);
  EXPECT_EQ(DescribeAlmanacPage(at10).pairs[3], "壬子时");
  const AlmanacPage moment = DescribeAlmanacPage(at10, PageHour::kMoment);
  EXPECT_EQ(moment.pairs[3], "丁巳时");
  EXPECT_EQ(moment.nayins[3], "沙中土");
  EXPECT_EQ(moment.hours[0][2], "壬子");  // the table still lists the day's twelve hours
  const AlmanacPage none = DescribeAlmanacPage(at10, PageHour::kNone);
  EXPECT_EQ(none.pairs[3], "");
  EXPECT_EQ(none.nayins[3], "");
  EXPECT_EQ(none.pairs[2], "戊子日");
  // 立春 2024 came at 02-04 16:27: the month pair of a moment turns there.
  const DateValue afterJie = MakeDate(2024, 2, 4, 17, 0, 0);
  EXPECT_EQ(DescribeAlmanacPage(afterJie).pairs[1], "乙丑月");
  EXPECT_EQ(DescribeAlmanacPage(afterJie, PageHour::kMoment).pairs[1], "丙寅月");
}
