// The fixed texts of the almanac page (黄历), compiled in, each table in one
// place: 纳音, the 28 mansions, the twelve spirits of the day, 彭祖百忌, the
// foetus spirit's place, the directions of the lucky spirits, the 72
// pentads. No Qt. The rules that pick an entry are in day_almanac.cpp.
//
// Indices: stems 0 甲 .. 9 癸, branches 0 子 .. 11 亥, pairs 0 甲子 .. 59 癸亥
// (lunar_service/cycle_texts.h), terms 1 立春 .. 24 大寒 (index term - 1).
#pragma once

#include <string_view>

// kNayin: the 纳音 element of the pairs 2k and 2k + 1 (甲子 乙丑 海中金 ..).
// The names of the table in 《三命通会》, as the almanacs print them.
extern const std::string_view kNayin[30];

// The 28 mansions (二十八宿) from 角: name, its 七政 (木 金 土 日 月 火 水, the
// weekday the mansion always falls on) and animal, and whether almanacs
// count it lucky (吉) or not (凶). Mansion 0 角木蛟 falls on Thursdays.
struct MansionEntry {
  std::string_view name, planet, animal;
  bool lucky;
};
extern const MansionEntry kMansions[28];

// kDaySpirits: the twelve spirits (十二值神) from 青龙. IsYellowPathSpirit:
// true for 青龙 明堂 金匮 天德 玉堂 司命 (0 1 4 5 7 10, 黄道), false for the
// others (黑道) and for a number outside 0..11.
extern const std::string_view kDaySpirits[12];
bool IsYellowPathSpirit(int spirit);

// DaySpiritOf: the spirit (0 青龙 .. 11 勾陈) of a day (or an hour) of branch
// `branch` counted from branch `fromBranch` (the solar month's for a day, the
// day's for an hour): 青龙 falls on 子 from 寅 and 申, on 寅 from 卯 and 酉,
// on 辰 from 辰 and 戌, on 午 from 巳 and 亥, on 申 from 子 and 午, on 戌 from
// 丑 and 未, and the others follow it in the order of kDaySpirits.
int DaySpiritOf(int branch, int fromBranch);

// 彭祖百忌: the taboo of each day stem and each day branch.
extern const std::string_view kPengzuStem[10];
extern const std::string_view kPengzuBranch[12];

// 胎神占方: the place the foetus spirit occupies on each day pair, and the
// direction of that place (外东南, 房内北 ..).
struct FetusEntry {
  std::string_view place, direction;
};
extern const FetusEntry kFetusSpirit[60];

// The directions of 喜神 福神 财神 阳贵神 阴贵神 by the day stem.
extern const std::string_view kJoySpirit[10];
extern const std::string_view kFortuneSpirit[10];
extern const std::string_view kWealthSpirit[10];
extern const std::string_view kYangNoble[10];
extern const std::string_view kYinNoble[10];

// kShaDirection: the direction of 煞 by the day (or hour) branch.
extern const std::string_view kShaDirection[12];

// kPentads: the 72 pentads (七十二候), three a term, from 立春's first.
extern const std::string_view kPentads[72];
extern const std::string_view kPentadNames[3];  // 初候 二候 三候
