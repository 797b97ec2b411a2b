// kShenShaRules: the 神煞 of 《钦定协纪辨方书》, one row each; see shensha_table.h.
//
// Where the book's editors (按) correct the older rule books (历例, 通书),
// the row follows the correction, as the book does, and says so. The WYG
// transcription confuses 己 and 巳; such a place is read by its context and
// marked (巳→己) or (己→巳).
#include "almanac/shensha_table.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using K = ShenShaKind;
using F = ShenShaForm;

constexpr ShenShaRule kRules[] = {
    // ---- 吉神 ----
    {"天德", K::kGood, F::kMonth, "丁 - 壬 辛 - 甲 癸 - 丙 乙 - 庚",
     "卷五 f.4b-5a 堪舆经 正月丁二月坤三月壬四月辛五月乾六月甲七月癸八月艮九月丙十月乙十一月巽十二月庚; "
     "the trigrams of the 仲 months name no day (卷首 奏议 f.6a 天德不用地支)"},
    {"月德", K::kGood, F::kMonth, "丙 甲 壬 庚 丙 甲 壬 庚 丙 甲 壬 庚",
     "卷五 f.10b 历例 正五九月在丙二六十月在甲三七十一月在壬四八十二月在庚"},
    {"天德合", K::kGood, F::kMonth, "壬 - 丁 丙 - 己 戊 - 辛 庚 - 乙",
     "卷五 f.12b 历例 正月壬三月丁四月丙六月己(巳→己)七月戊九月辛十月庚十二月乙 四仲之月…无合"},
    {"月德合", K::kGood, F::kMonth, "辛 己 丁 乙 辛 己 丁 乙 辛 己 丁 乙",
     "卷五 f.14b 历例 正五九月在辛二六十月在己(巳→己)三七十一月在丁四八十二月在乙"},
    {"月空", K::kGood, F::kMonth, "壬 庚 丙 甲 壬 庚 丙 甲 壬 庚 丙 甲",
     "卷五 f.16b 历例 寅午戌月壬亥卯未月庚申子辰月丙巳酉丑月甲"},
    {"天恩", K::kGood, F::kEveryMonth, "甲子乙丑丙寅丁卯戊辰己卯庚辰辛巳壬午癸未己酉庚戌辛亥壬子癸丑",
     "卷五 f.18b 历例 常以甲子至戊辰己卯至癸未己酉至癸丑凡一十五日; 卷九 f.31b"},
    {"天赦", K::kGood, F::kSeason, "戊寅 甲午 戊申 甲子", "卷五 f.20b 历例 春戊寅夏甲午秋戊申冬甲子"},
    {"母仓", K::kGood, F::kSeason, "亥子 寅卯 辰戌丑未 申酉", "卷五 f.26b 历例 春亥子夏寅卯秋辰戌丑未冬申酉"},
    {"母仓", K::kGood, F::kEarthRule, "巳午",
     "卷五 f.26b 历例 土王后巳午; 季月 月表 headers (卷二十二 f.2b) 土王用事后…巳午日添母仓"},
    {"天愿", K::kGood, F::kMonth, "乙亥 甲戌 乙酉 丙申 丁未 戊午 己巳 庚辰 辛卯 壬寅 癸丑 甲子",
     "卷五 f.25a 起例 正月乙亥二月甲戌三月乙酉四月丙申五月丁未六月戊午七月己巳八月庚辰九月辛卯十月壬寅"
     "十一月癸丑十二月甲子 (按: 历例's list 误十三字); 卷首 奏议 f.24b"},
    {"月恩", K::kGood, F::kMonth, "丙 丁 庚 己 戊 辛 壬 癸 庚 乙 甲 辛",
     "卷五 f.28b 历例 正月丙二月丁三月庚四月己(巳→己)五月戊六月辛七月壬八月癸九月庚十月乙十一月甲十二月辛"},
    {"四相", K::kGood, F::kSeason, "丙丁 戊己 壬癸 甲乙", "卷五 f.30b 历例 春丙丁夏戊己(巳→己)秋壬癸冬甲乙"},
    {"时德", K::kGood, F::kSeason, "午 辰 子 寅", "卷五 f.32b 历例 春午夏辰秋子冬寅"},
    {"阳德", K::kGood, F::kMonth, "戌 子 寅 辰 午 申 戌 子 寅 辰 午 申", "卷六 f.48b 历例 正月起戌顺行六阳辰"},
    {"阴德", K::kGood, F::kMonth, "酉 未 巳 卯 丑 亥 酉 未 巳 卯 丑 亥",
     "卷六 f.49b 历例 正月起酉逆行六阴辰 (按 f.49b-50a: 卯月坤初未 辰月坤二巳 ..)"},
    {"王日", K::kGood, F::kSeason, "寅 巳 申 亥",
     "卷五 f.34b 历例 王日者春寅夏巳秋申冬亥; 按 f.35b-36a keeps it (不如旧说为高)"},
    {"官日", K::kGood, F::kSeason, "卯 午 酉 子", "卷五 f.34b 历例 官日者春卯夏午秋酉冬子"},
    {"守日", K::kGood, F::kSeason, "辰 未 戌 丑",
     "卷五 f.37a-b 按: 春辰夏未秋戌冬丑 (历例's 春酉夏子秋卯冬午 are 牢日, 守与牢二字…讹易之, 今从之); "
     "卷首 奏议 f.25a"},
    {"相日", K::kGood, F::kSeason, "巳 申 亥 寅", "卷五 f.34b 历例 相日者春巳夏申秋亥冬寅"},
    {"民日", K::kGood, F::kSeason, "午 酉 子 卯", "卷五 f.34b 历例 民日者春午夏酉秋子冬卯"},
    {"三合", K::kGood, F::kMonth, "午戌 未亥 子申 丑酉 寅戌 卯亥 子辰 丑巳 寅午 卯未 辰申 巳酉",
     "卷六 f.4b 考原 各与其月建会成三合局 (历例 正月在午戌二月在未亥 ..; its 十二月丑巳 is not 丑's 局: 巳酉)"},
    {"临日", K::kGood, F::kMonth, "午 亥 申 丑 戌 卯 子 巳 寅 未 辰 酉",
     "卷六 f.6b 历例 正月午二月亥三月申四月丑五月戌六月卯七月子八月巳九月寅十月未十一月辰十二月酉; "
     "卷首 奏议 f.28b-29a 应改为吉日"},
    {"驿马", K::kGood, F::kMonth, "申 巳 寅 亥 申 巳 寅 亥 申 巳 寅 亥", "卷六 f.8b 李鼎祚 正月起申逆行四孟"},
    {"天后", K::kGood, F::kMonth, "申 巳 寅 亥 申 巳 寅 亥 申 巳 寅 亥", "卷六 f.8b 历例 天后与驿马同位"},
    {"天马", K::kGood, F::kMonth, "午 申 戌 子 寅 辰 午 申 戌 子 寅 辰", "卷六 f.51b 李鼎祚 正月起午顺行六阳辰"},
    {"兵福", K::kGood, F::kOfficer, "建", "卷四 f.1a 建(兵福); f.9b 历例 兵福者与月建同行"},
    {"吉期", K::kGood, F::kOfficer, "除", "卷四 f.12b 历例 常居月建前一辰"},
    {"兵宝", K::kGood, F::kOfficer, "除", "卷四 f.12b 历例 兵宝者月建前一辰也"},
    {"天巫", K::kGood, F::kOfficer, "满", "卷四 f.14a 历例 常居月建前二辰"},
    {"福德", K::kGood, F::kOfficer, "满", "卷四 f.13b 历例 福德常居月建前二辰"},
    {"时阴", K::kGood, F::kOfficer, "定", "卷四 f.21b 历例 常居月建前四辰"},
    {"天喜", K::kGood, F::kOfficer, "成", "卷四 f.29a-b 按: 成日之理为长 (not 春戌夏丑秋辰冬未)"},
    {"天医", K::kGood, F::kOfficer, "成", "卷四 f.28b 历例 正月起戌顺行十二辰; 按 f.29a 又成日也"},
    {"时阳", K::kGood, F::kOfficer, "开", "卷四 f.31b 历例 常居月建后二辰"},
    {"生气", K::kGood, F::kOfficer, "开", "卷四 f.31b 历例 生气者常居月建后二辰"},
    {"兵吉", K::kGood, F::kMonth,
     "子丑寅卯 亥子丑寅 戌亥子丑 酉戌亥子 申酉戌亥 未申酉戌 午未申酉 巳午未申 辰巳午未 卯辰巳午 寅卯辰巳 丑寅卯辰",
     "卷六 f.28b 历例 正月子丑寅卯二月亥子丑寅 .. 十二月丑寅卯辰"},
    {"六合", K::kGood, F::kMonth, "亥 戌 酉 申 未 午 巳 辰 卯 寅 丑 子", "卷六 f.26b 李鼎祚 正月在亥逆行十二辰"},
    {"六仪", K::kGood, F::kMonth, "辰 卯 寅 丑 子 亥 戌 酉 申 未 午 巳",
     "卷四 f.50b 历例 正月起辰逆行十二辰 (按 f.51a-b: 厌对之即为六仪)"},
    {"五富", K::kGood, F::kMonth, "亥 寅 巳 申 亥 寅 巳 申 亥 寅 巳 申", "卷六 f.30b 历例 正月起亥顺行四孟"},
    {"天仓", K::kGood, F::kMonth, "寅 丑 子 亥 戌 酉 申 未 午 巳 辰 卯", "卷六 f.32b 历例 正月起寅逆行十二辰"},
    {"不将", K::kGood, F::kMonth,
     "辛亥辛丑辛卯庚子庚寅己亥己丑己卯丁亥丁丑丁卯丙子丙寅 "
     "庚戌庚子庚寅己亥己丑丁亥丁丑丙戌丙子丙寅乙亥乙丑 "
     "己酉己亥己丑丁酉丁亥丁丑丙戌丙子乙酉乙亥乙丑甲戌甲子 "
     "丁酉丁亥丙申丙戌丙子乙酉乙亥甲申甲戌甲子戊申戊戌戊子 "
     "丙申丙戌乙未乙酉乙亥甲申甲戌戊申戊戌癸未癸酉癸亥 "
     "乙未乙酉甲午甲申甲戌戊午戊申戊戌癸未癸酉壬午壬申壬戌 "
     "乙巳乙未乙酉甲午甲申戊午戊申癸巳癸未癸酉壬午壬申 "
     "甲辰甲午甲申戊辰戊午戊申癸巳癸未壬辰壬午壬申辛巳辛未 "
     "戊辰戊午癸卯癸巳癸未壬辰壬午辛卯辛巳辛未庚辰庚午 "
     "癸卯癸巳壬寅壬辰壬午辛卯辛巳庚寅庚辰庚午己卯己巳 "
     "壬寅壬辰辛丑辛卯辛巳庚寅庚辰己丑己卯己巳丁丑丁卯丁巳 "
     "辛丑辛卯庚子庚寅庚辰己丑己卯丁丑丁卯丙子丙寅丙辰",
     "卷四 f.52b-53b 历例 阴阳不将者正月辛亥辛丑 .. 十二月 .. 丙辰 (八月 癸己→癸巳)"},
    {"要安", K::kGood, F::kMonth, "寅 申 卯 酉 辰 戌 巳 亥 午 子 未 丑", "卷六 f.35b 历例 正月寅二月申三月卯 .."},
    {"敬安", K::kGood, F::kMonth, "未 丑 申 寅 酉 卯 戌 辰 亥 巳 子 午", "卷六 f.38b 历例 正月未二月丑三月申 .."},
    {"玉宇", K::kGood, F::kMonth, "卯 酉 辰 戌 巳 亥 午 子 未 丑 申 寅", "卷六 f.36b 历例 正月卯二月酉三月辰 .."},
    {"金堂", K::kGood, F::kMonth, "辰 戌 巳 亥 午 子 未 丑 申 寅 酉 卯", "卷六 f.37b 历例 正月辰二月戌三月巳 .."},
    {"普护", K::kGood, F::kMonth, "申 寅 酉 卯 戌 辰 亥 巳 子 午 丑 未", "卷六 f.39b 历例 正月申二月寅三月酉 .."},
    {"福生", K::kGood, F::kMonth, "酉 卯 戌 辰 亥 巳 子 午 丑 未 寅 申", "卷六 f.40b 历例 正月酉二月卯三月戌 .."},
    {"圣心", K::kGood, F::kMonth, "亥 巳 子 午 丑 未 寅 申 卯 酉 辰 戌", "卷六 f.41b 历例 正月亥二月巳三月子 .."},
    {"益后", K::kGood, F::kMonth, "子 午 丑 未 寅 申 卯 酉 辰 戌 巳 亥", "卷六 f.43b 历例 正月子二月午三月丑 .."},
    {"续世", K::kGood, F::kMonth, "丑 未 寅 申 卯 酉 辰 戌 巳 亥 午 子", "卷六 f.44b 历例 正月丑二月未三月寅 .."},
    {"解神", K::kGood, F::kMonth, "申 申 戌 戌 子 子 寅 寅 辰 辰 午 午",
     "卷五 f.59b 历例 正二月申三四月戌五六月子七八月寅九十月辰十一月十二月午"},
    {"除神", K::kGood, F::kEveryMonth, "申酉", "卷五 f.58a 考原 通书以申酉日为除神; 卷九 f.32a"},
    {"五合", K::kGood, F::kEveryMonth, "寅卯", "卷五 f.57a 历例 五合者寅卯日也"},
    // The six 黄道 of 卷七 f.3b (青龙 正月起子 ..), as the day's 值神 counts
    // them; 卷十 f.4a names 天德 宝光, the name printed here.
    {"青龙", K::kGood, F::kDaySpirit, "青龙", "卷七 f.3b 李鼎祚 青龙正月起子 ..; 卷十 f.4a"},
    {"明堂", K::kGood, F::kDaySpirit, "明堂", "卷七 f.3b 明堂正月起丑"},
    {"金匮", K::kGood, F::kDaySpirit, "金匮", "卷七 f.3b 金匮正月起辰"},
    {"宝光", K::kGood, F::kDaySpirit, "天德", "卷七 f.3b 天德正月起巳; 卷十 f.4a 宝光"},
    {"玉堂", K::kGood, F::kDaySpirit, "玉堂", "卷七 f.3b 玉堂正月起未"},
    {"司命", K::kGood, F::kDaySpirit, "司命", "卷七 f.3b 司命正月起戌"},
    {"鸣吠", K::kGood, F::kEveryMonth, "庚午壬午甲午丙午壬申甲申丙申庚申癸酉乙酉丁酉己酉辛酉",
     "卷五 f.68b-69a 按, from 神煞起例: 甲丙庚壬配午申, 乙丁己辛癸配酉, 十三日 (通书误以庚寅壬寅为鸣吠甲午为鸣吠对); "
     "卷九 f.32a; 卷首 奏议 f.28a"},
    {"鸣吠对", K::kGood, F::kEveryMonth, "丙子庚子壬子甲寅丙寅庚寅壬寅乙卯丁卯辛卯癸卯",
     "卷五 f.69a 按: 丙庚壬配子, 甲丙庚壬配寅, 乙丁辛癸配卯, 十一日; 卷九 f.32a"},

    // ---- 凶煞 ----
    {"月建", K::kBad, F::kOfficer, "建", "卷四 f.43b 历例 正月建寅顺行十二辰"},
    {"小时", K::kBad, F::kOfficer, "建", "卷四 f.1a 建(小时)(土府); f.9b 淮南子 小时者月建也"},
    {"土府", K::kBad, F::kOfficer, "建", "卷四 f.10a 邵泰衢 建为土府"},
    {"月破", K::kBad, F::kOfficer, "破", "卷四 f.26b 考原 月破者月建所冲之日也"},
    {"大耗", K::kBad, F::kOfficer, "破", "卷四 f.26b 历例 正月起申顺行十二辰…与月破同位"},
    {"死神", K::kBad, F::kOfficer, "平", "卷四 f.18a 李鼎祚 常居月建前三辰"},
    {"天狗", K::kBad, F::kMonth, "- - - - - - 戌 - - - - -",
     "卷四 f.15a-16a 按: 天狗者戌日值满也 … 天狗为申建之戌止一位; 卷十 f.36b 申月又为天狗"},
    {"血支", K::kBad, F::kOfficer, "闭", "卷四 f.2a 闭(血支); f.34b"},
    {"劫煞", K::kBad, F::kMonth, "亥 申 巳 寅 亥 申 巳 寅 亥 申 巳 寅", "卷六 f.11b 李鼎祚 正月起亥逆行四孟"},
    {"灾煞", K::kBad, F::kMonth, "子 酉 午 卯 子 酉 午 卯 子 酉 午 卯",
     "卷六 f.12b 月灾煞义与岁灾煞同 (劫煞前一辰, 三合之冲); 月表 headers 灾煞在子 .."},
    {"天火", K::kBad, F::kMonth, "子 酉 午 卯 子 酉 午 卯 子 酉 午 卯",
     "卷六 f.15a 按: 天火亦应逆行四仲; 卷十 f.4b 灾煞(天火); 卷首 奏议 f.25b-26a"},
    {"月煞", K::kBad, F::kMonth, "丑 戌 未 辰 丑 戌 未 辰 丑 戌 未 辰", "卷六 f.16b 历例 正月起丑逆行四季"},
    {"月虚", K::kBad, F::kMonth, "丑 戌 未 辰 丑 戌 未 辰 丑 戌 未 辰", "卷六 f.16b 历例 月虚者正月起丑逆行四季"},
    {"月刑", K::kBad, F::kMonth, "巳 子 辰 申 午 丑 寅 酉 未 亥 卯 戌",
     "月表 headers 卷二十 f.2a 月刑在巳 .. 卷三十一 f.2a 月刑在戌 (卷六 f.17b 月刑之义与岁刑同)"},
    {"月害", K::kBad, F::kMonth, "巳 辰 卯 寅 丑 子 亥 戌 酉 申 未 午", "卷六 f.18b 历例 正月起巳逆行十二辰"},
    {"月厌", K::kBad, F::kMonth, "戌 酉 申 未 午 巳 辰 卯 寅 丑 子 亥", "卷四 f.47a 历例 正月在戌逆行十二辰"},
    {"地火", K::kBad, F::kMonth, "戌 酉 申 未 午 巳 辰 卯 寅 丑 子 亥", "卷四 f.49a 历例 正月起戌逆行十二辰"},
    {"厌对", K::kBad, F::kMonth, "辰 卯 寅 丑 子 亥 戌 酉 申 未 午 巳", "卷四 f.50b 历例 正月起辰逆行十二辰"},
    {"招摇", K::kBad, F::kMonth, "辰 卯 寅 丑 子 亥 戌 酉 申 未 午 巳", "卷四 f.50b 天宝历 (厌对)又为招摇"},
    {"大时", K::kBad, F::kMonth, "卯 子 酉 午 卯 子 酉 午 卯 子 酉 午", "卷六 f.20b 李鼎祚 正月起卯逆行四仲"},
    {"大败", K::kBad, F::kMonth, "卯 子 酉 午 卯 子 酉 午 卯 子 酉 午", "卷六 f.1b 大时(大败)(咸池)"},
    {"咸池", K::kBad, F::kMonth, "卯 子 酉 午 卯 子 酉 午 卯 子 酉 午", "卷六 f.20b 淮南子 大时者咸池也"},
    {"游祸", K::kBad, F::kMonth, "巳 寅 亥 申 巳 寅 亥 申 巳 寅 亥 申", "卷六 f.22b 李鼎祚 正月起巳逆行四孟"},
    {"天吏", K::kBad, F::kMonth, "酉 午 卯 子 酉 午 卯 子 酉 午 卯 子", "卷六 f.24b 历例 正月起酉逆行四仲"},
    {"致死", K::kBad, F::kMonth, "酉 午 卯 子 酉 午 卯 子 酉 午 卯 子", "卷六 f.24b 按 天吏…故又为致死"},
    {"死气", K::kBad, F::kOfficer, "定", "卷四 f.22b 李鼎祚 死气者常居月建前四辰"},
    {"小耗", K::kBad, F::kOfficer, "执", "卷四 f.24b 历例 小耗者常居月建前五辰"},
    {"天贼", K::kBad, F::kMonth, "丑 子 亥 戌 酉 申 未 午 巳 辰 卯 寅", "卷六 f.34b 李鼎祚 正月在丑逆行十二辰"},
    {"四击", K::kBad, F::kSeason, "戌 丑 辰 未", "卷五 f.38b 通书 春戌夏丑秋辰冬未"},
    {"四耗", K::kBad, F::kSeason, "壬子 乙卯 戊午 辛酉", "卷五 f.41b 历例 春壬子夏乙卯秋戊午冬辛酉"},
    {"四废", K::kBad, F::kSeason, "庚申辛酉 壬子癸亥 甲寅乙卯 丙午丁巳",
     "卷五 f.42a 历例 春庚申辛酉夏壬子癸亥秋甲寅乙卯冬丙午丁巳"},
    {"四忌", K::kBad, F::kSeason, "甲子 丙子 庚子 壬子", "卷五 f.42a 神煞起例 四忌春甲子夏丙子秋庚子冬壬子"},
    {"四穷", K::kBad, F::kSeason, "乙亥 丁亥 辛亥 癸亥", "卷五 f.42b 历例 春乙亥夏丁亥秋辛亥冬癸亥"},
    {"八龙", K::kBad, F::kSeason, "甲子乙亥 - - -", "卷五 f.42b 历例 春甲子乙亥为八龙"},
    {"七鸟", K::kBad, F::kSeason, "- 丙子丁亥 - -", "卷五 f.42b 历例 夏丙子丁亥为七鸟"},
    {"九虎", K::kBad, F::kSeason, "- - 庚子辛亥 -", "卷五 f.42b 历例 秋庚子辛亥为九虎"},
    {"六蛇", K::kBad, F::kSeason, "- - - 壬子癸亥", "卷五 f.42b 历例 冬壬子癸亥为六蛇"},
    {"五虚", K::kBad, F::kSeason, "巳酉丑 申子辰 亥卯未 寅午戌", "卷五 f.47b 历例 春巳酉丑夏申子辰秋亥卯未冬寅午戌"},
    {"八风", K::kBad, F::kSeason, "丁丑丁巳 甲申甲辰 丁未丁亥 甲戌甲寅",
     "卷五 f.49b 按: 春丁丑丁巳夏甲申甲辰秋丁未丁亥冬甲戌甲寅 (历例 f.48b's 己酉 辛未 corrected); "
     "卷首 奏议 f.26a 通书丁巳讹己酉丁亥讹辛未"},
    {"五墓", K::kBad, F::kMonth, "乙未 乙未 戊辰 丙戌 丙戌 戊辰 辛丑 辛丑 戊辰 壬辰 壬辰 戊辰",
     "卷五 f.40b 历例 正二月乙未四五月丙戌七八月辛丑十月十一月壬辰四季月戊辰"},
    {"九空", K::kBad, F::kMonth, "辰 丑 戌 未 辰 丑 戌 未 辰 丑 戌 未",
     "卷五 f.39b 历例 正月在辰逆行四季 (not with 九坎); 卷首 奏议 f.7a"},
    {"九坎", K::kBad, F::kMonth, "辰 丑 戌 未 卯 子 酉 午 寅 亥 申 巳",
     "卷五 f.45b 历例 正月在辰逆行四季五月在卯逆行四仲九月在寅逆行四孟"},
    {"九焦", K::kBad, F::kMonth, "辰 丑 戌 未 卯 子 酉 午 寅 亥 申 巳", "卷五 f.45b 历例 (九焦) 同九坎"},
    {"土符", K::kBad, F::kMonth, "丑 巳 酉 寅 午 戌 卯 未 亥 辰 申 子",
     "卷六 f.59b 历例 正月丑二月巳三月酉四月寅五月午六月戌七月卯八月未九月亥十月辰十一月申十二月子"},
    {"地囊", K::kBad, F::kMonth,
     "庚子庚午 乙未癸丑 甲子壬午 己卯己酉 壬戌甲辰 丙辰丙戌 丁巳丁亥 丙寅丙申 辛丑辛未 戊寅戊申 辛卯辛酉 癸酉乙卯",
     "卷六 f.57a-58a 按: 当时三合卦…之纳甲, 历例 误二十三字, 今推其义而改正之; 卷首 奏议 f.26b-27a"},
    {"兵禁", K::kBad, F::kMonth, "寅 子 戌 申 午 辰 寅 子 戌 申 午 辰", "卷六 f.52b 历例 正月起寅逆行六阳辰"},
    {"大煞", K::kBad, F::kMonth, "戌 巳 午 未 寅 卯 辰 亥 子 丑 申 酉",
     "卷六 f.61b 李鼎祚 正月在戌二月在巳三月在午四月在未五月在寅六月在卯七月在辰八月在亥九月在子十月在丑"
     "十一月在申十二月在酉"},
    {"归忌", K::kBad, F::kMonth, "丑 寅 子 丑 寅 子 丑 寅 子 丑 寅 子", "卷六 f.63b 历例 孟月丑仲月寅季月子"},
    {"血忌", K::kBad, F::kMonth, "丑 未 寅 申 卯 酉 辰 戌 巳 亥 午 子",
     "卷六 f.2b 续世(血忌), the book's mark of one place under two names; 续世 f.44b 正月丑二月未 .."},
    {"往亡", K::kBad, F::kMonth, "寅 巳 申 亥 卯 午 酉 子 辰 未 戌 丑",
     "卷六 f.65b 历例 正月在寅二月在巳三月在申四月在亥五月在卯六月在午七月在酉八月在子九月在辰十月在未"
     "十一月在戌十二月在丑"},
    {"气往亡", K::kBad, F::kDaysAfterJie, "7 14 21 8 16 24 9 18 27 10 20 30",
     "卷六 f.67b 历例 立春后七日惊蛰后十四日清明后二十一日 .. 小寒后三十日 皆自交节日数之; 月表 headers"},
    {"复日", K::kBad, F::kMonth, "甲 乙 戊 丙 丁 己 庚 辛 戊 壬 癸 己",
     "卷五 f.61b 历例 正七月甲庚 .. 三九六十二月戊己, 地理新书 正月甲七月庚 .. 三月九月戊六月十二月己; "
     "卷首 奏议 f.6b"},
    {"重日", K::kBad, F::kEveryMonth, "巳亥", "卷五 f.56b 历例 重日者巳亥(己→巳)二日也"},
    {"五离", K::kBad, F::kEveryMonth, "申酉", "卷五 f.58a 历例 五离者申酉日是也"},
    {"八专", K::kBad, F::kEveryMonth, "甲寅丁未己未庚申癸丑", "卷五 f.53b 曾门经 丁未己未庚申甲寅癸丑"},
    {"触水龙", K::kBad, F::kEveryMonth, "丙子癸未癸丑", "卷五 f.48b 历例 触水龙者丙子癸丑癸未也"},
    // The six 黑道 (卷七 f.3b); 元武 is printed 玄武, as the day's 值神 has it.
    {"天刑", K::kBad, F::kDaySpirit, "天刑", "卷七 f.3b 天刑者正月起寅"},
    {"朱雀", K::kBad, F::kDaySpirit, "朱雀", "卷七 f.3b 朱雀者正月起卯"},
    {"白虎", K::kBad, F::kDaySpirit, "白虎", "卷七 f.3b 白虎者正月起午"},
    {"天牢", K::kBad, F::kDaySpirit, "天牢", "卷七 f.3b 天牢者正月起申"},
    {"玄武", K::kBad, F::kDaySpirit, "玄武", "卷七 f.3b 元武者正月起酉"},
    {"勾陈", K::kBad, F::kDaySpirit, "勾陈", "卷七 f.3b 勾陈者正月起亥"},
    {"无禄", K::kBad, F::kNoLu, "甲辰乙巳丙申丁亥戊戌己丑庚辰辛巳壬申癸亥",
     "卷五 f.54b 通书 甲辰乙巳庚辰辛巳丙申戊戌丁亥己丑壬申癸亥此十日禄皆落空; 卷十 f.67a-68a"},
    {"反支", K::kBad, F::kNewMoonBranch, "6 6 5 5 4 4 3 3 2 2 1 1",
     "卷六 f.72b 王符传注 戌亥朔一日反支申酉朔二日 .. 子丑朔六日反支; 卷九 f.33b"},
    {"上朔", K::kBad, F::kYearStem, "癸亥 己巳 乙亥 辛巳 丁亥 癸巳 己亥 乙巳 辛亥 丁巳",
     "卷九 f.33a 甲年癸亥乙年己巳 .. 癸年丁巳; 卷六 f.70b"},
    {"四离", K::kBad, F::kDayBeforeTerm, "春分 夏至 秋分 冬至", "卷六 f.74a 玉门经 离者阴阳分至前一辰也; 卷九 f.34a"},
    {"四绝", K::kBad, F::kDayBeforeTerm, "立春 立夏 立秋 立冬", "卷六 f.74b 玉门经 四绝者四立前一辰也"},
    {"晦日", K::kBad, F::kLastLunarDay, "", "卷十 f.69a-b 晦为月尽之日"},
    {"土王用事", K::kBad, F::kEarthRule, "",
     "卷一 f.31b 历例 土于四立之前各旺一十八日; 卷十 f.70a; 季月 月表 headers 土王用事后忌修造动土"},
    {"月忌", K::kBad, F::kLunarDays, "5,14,23", "卷六 f.74b-75a 齐东野语 每月初五十四二十三日为月忌"},
    {"长星", K::kBad, F::kLunarDays, "7 4 1 9 15 10 8 2,5 3,4 1 12 9",
     "卷三十五 f.13a 历例 长星者正月初七二月初四 .. 十二月初九; 卷九 f.33b; kept in the 时宪书 by "
     "卷首 f.32a (应将…奏请删去之处无庸议)"},
    {"短星", K::kBad, F::kLunarDays, "21 19 16 25 25 20 22 18,19 16,17 14 22 25",
     "卷三十五 f.13a 历例 短星者正月二十一二月十九 .. 十二月二十五"},
    // The days on which 卷十 f.48a-49b (卷四 f.54b-64b) lets no 德 help,
    // from the meeting of 月建 and 月厌.
    {"阴阳大会", K::kBad, F::kMonth, "甲戌 乙酉 - - 丙午 丁巳 庚辰 辛卯 - - 壬子 癸亥",
     "卷十 f.48a 正月甲戌二月乙酉五月丙午六月丁巳七月庚辰八月辛卯十一月壬子十二月癸亥为阴阳大会"},
    {"阴阳小会", K::kBad, F::kMonth, "- 己卯 戊辰 己巳 戊午 - - 己酉 戊戌 己亥 戊子 -",
     "卷十 f.48a 二月己卯三月戊辰四月己巳五月戊午八月己酉九月戊戌十月己亥十一月戊子为阴阳小会"},
    {"单阴", K::kBad, F::kMonth, "- - 戊辰 - - - - - - - - -", "卷十 f.48a 三月又为单阴"},
    {"纯阳", K::kBad, F::kMonth, "- - - 己巳 - - - - - - - -", "卷十 f.48a 四月又为纯阳"},
    {"孤阳", K::kBad, F::kMonth, "- - - - - - - - 戊戌 - - -", "卷十 f.48a 九月又为孤阳"},
    {"纯阴", K::kBad, F::kMonth, "- - - - - - - - - 己亥 - -", "卷十 f.48a 十月又为纯阴"},
    {"阴位", K::kBad, F::kMonth, "- - 庚辰 - - - - - 甲戌 - - -", "卷十 f.48a-b 三月庚辰九月甲戌为阴位"},
    {"阴阳交破", K::kBad, F::kMonth, "- - - 癸亥 - - - - - 丁巳 - -", "卷十 f.48b 四月癸亥十月丁巳为阴阳交破"},
    {"阴阳击冲", K::kBad, F::kMonth, "- - - - 壬子 - - - - - 丙午 -", "卷十 f.48b 五月壬子十一月丙午为阴阳击冲"},
    {"阳破阴冲", K::kBad, F::kMonth, "- - - - - 癸丑 - - - - - 丁未", "卷十 f.48b 六月癸丑十二月丁未为阳破阴冲"},
    {"阴道冲阳", K::kBad, F::kMonth, "- 己酉 - - - - - 己卯 - - - -", "卷十 f.48b 二月己酉八月己卯为阴道冲阳"},
    {"岁薄", K::kBad, F::kMonth, "- - - 丙午戊午 - - - - - 壬子戊子 - -", "卷十 f.48b 四月丙午戊午十月壬子戊子为岁薄"},
    {"逐阵", K::kBad, F::kMonth, "- - - - - 丙午戊午 - - - - - 壬子戊子", "卷十 f.48b 六月丙午戊午十二月壬子戊子为逐阵"},
    {"三阴", K::kBad, F::kMonth, "辛酉 - - - - - 乙卯 - - - - -", "卷十 f.48b 正月辛酉七月乙卯为三阴"},
    {"阳错", K::kBad, F::kMonth, "甲寅 乙卯 甲辰 丁巳己巳 - 丁未己未 庚申 辛酉 庚戌 癸亥 - 癸丑",
     "卷十 f.48b-49a 正月甲寅二月乙卯三月甲辰四月丁巳己巳六月丁未己未七月庚申八月辛酉九月庚戌十月癸亥"
     "十二月癸丑为阳错"},
    {"阴错", K::kBad, F::kMonth, "庚戌 辛酉 庚申 丁未己未 - 丁巳己巳 甲辰 乙卯 甲寅 癸丑 - 癸亥",
     "卷十 f.49a 正月庚戌二月辛酉三月庚申四月丁未己未六月丁巳己巳七月甲辰八月乙卯九月甲寅十月癸丑"
     "十二月癸亥为阴错"},
    {"阴阳俱错", K::kBad, F::kMonth, "- - - - 丙午 - - - - - 壬子 -", "卷十 f.49a 五月丙午十一月壬子为阴阳俱错"},
    {"绝阴", K::kBad, F::kMonth, "- - - 戊辰 - - - - - - - -", "卷十 f.49b 四月戊辰为绝阴"},
    {"绝阳", K::kBad, F::kMonth, "- - - - - - - - - 戊戌 - -", "卷十 f.49b 十月戊戌为绝阳"},

    // ---- marks: the kinds of day 卷十一's lists name ----
    {"建日", K::kMark, F::kOfficer, "建", "卷四 f.3b 从月建上起建…正月建寅则寅日起建顺行十二辰"},
    {"除日", K::kMark, F::kOfficer, "除", "卷四 f.3b"},
    {"满日", K::kMark, F::kOfficer, "满", "卷四 f.3b"},
    {"平日", K::kMark, F::kOfficer, "平", "卷四 f.3b"},
    {"定日", K::kMark, F::kOfficer, "定", "卷四 f.3b"},
    {"执日", K::kMark, F::kOfficer, "执", "卷四 f.3b"},
    {"破日", K::kMark, F::kOfficer, "破", "卷四 f.3b"},
    {"危日", K::kMark, F::kOfficer, "危", "卷四 f.3b"},
    {"成日", K::kMark, F::kOfficer, "成", "卷四 f.3b"},
    {"收日", K::kMark, F::kOfficer, "收", "卷四 f.3b"},
    {"开日", K::kMark, F::kOfficer, "开", "卷四 f.3b"},
    {"闭日", K::kMark, F::kOfficer, "闭", "卷四 f.3b"},
    {"甲日", K::kMark, F::kEveryMonth, "甲", "卷十 f.72a 百忌日"},
    {"乙日", K::kMark, F::kEveryMonth, "乙", "卷十 f.72a"},
    {"丙日", K::kMark, F::kEveryMonth, "丙", "卷十 f.72a"},
    {"丁日", K::kMark, F::kEveryMonth, "丁", "卷十 f.72a"},
    {"戊日", K::kMark, F::kEveryMonth, "戊", "卷十 f.72a"},
    {"己日", K::kMark, F::kEveryMonth, "己", "卷十 f.72a"},
    {"庚日", K::kMark, F::kEveryMonth, "庚", "卷十 f.72a"},
    {"辛日", K::kMark, F::kEveryMonth, "辛", "卷十 f.72a"},
    {"壬日", K::kMark, F::kEveryMonth, "壬", "卷十 f.72a"},
    {"癸日", K::kMark, F::kEveryMonth, "癸", "卷十 f.72a"},
    {"子日", K::kMark, F::kEveryMonth, "子", "卷十 f.26b 亥子日"},
    {"丑日", K::kMark, F::kEveryMonth, "丑", "卷十 f.72a"},
    {"寅日", K::kMark, F::kEveryMonth, "寅", "卷十 f.72a"},
    {"卯日", K::kMark, F::kEveryMonth, "卯", "卷十 f.72a"},
    {"辰日", K::kMark, F::kEveryMonth, "辰", "卷十 f.72a"},
    {"巳日", K::kMark, F::kEveryMonth, "巳", "卷十 f.72a"},
    {"午日", K::kMark, F::kEveryMonth, "午", "卷十 f.26b 午申日"},
    {"未日", K::kMark, F::kEveryMonth, "未", "卷十 f.72a"},
    {"申日", K::kMark, F::kEveryMonth, "申", "卷十 f.26b 午申日"},
    {"酉日", K::kMark, F::kEveryMonth, "酉", "卷十 f.72a"},
    {"戌日", K::kMark, F::kEveryMonth, "戌", "卷十 f.72a"},
    {"亥日", K::kMark, F::kEveryMonth, "亥", "卷十 f.26b 亥子日"},
    {"每月十五日", K::kMark, F::kLunarDays, "15", "卷十 f.71b 十五日 忌求医疗病"},
    {"人神在发", K::kMark, F::kLunarDays, "12,15", "卷十 f.71b 十二日在发际十五日在遍身忌剃头"},
    {"人神在手足", K::kMark, F::kLunarDays, "1,6,15,19,21,23",
     "卷十 f.71b 一日在足大指六日在手十五日在遍身十九日在足二十一日在手小指二十三日在肝及足忌整手足甲"},
    {"朔弦望日", K::kMark, F::kMoonPhaseDay, "", "卷十 f.71a 朔为日月同度弦为近一远三望为日月相对"},
    {"伏社日", K::kMark, F::kFuSheDay, "",
     "卷十 f.70b 伏社 忌沐浴; 卷十二 f.10b 二分前后近戊为社 夏至后三庚为初伏四庚为中伏立秋后初庚为末伏"},
    {"二分二至", K::kMark, F::kTermDay, "春分 夏至 秋分 冬至", "卷十 f.69b-70a 冬至 夏至 春分 秋分"},
    {"冬至日", K::kMark, F::kTermDay, "冬至", "卷十 f.70a 冬至日又不注伐木"},
    {"立冬后立春前", K::kMark, F::kTermWindow, "立冬 立春", "卷十 f.20a, f.26b; 卷十一 f.23b"},
    {"霜降后立春前", K::kMark, F::kTermWindow, "霜降 立春", "卷十 f.19b, f.20a, f.21a; 卷十一 f.23b"},
    {"雨水后立夏前", K::kMark, F::kTermWindow, "雨水 立夏", "卷十 f.19b, f.20a, f.21a; 卷十一 f.24a"},
};

static_assert(std::size(kRules) <= kShenShaIdCount);

const std::unordered_map<std::string_view, int>& FirstRows() {
  static const std::unordered_map<std::string_view, int> rows = [] {
    std::unordered_map<std::string_view, int> m;
    for (int r = 0; r < static_cast<int>(std::size(kRules)); ++r) m.emplace(kRules[r].name, r);
    return m;
  }();
  return rows;
}

}  // namespace

std::span<const ShenShaRule> ShenShaRules() { return kRules; }

int ShenShaId(std::string_view name) {
  const auto& rows = FirstRows();
  const auto it = rows.find(name);
  return it == rows.end() ? -1 : it->second;
}

int ShenShaIdOfRow(int row) {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (const ShenShaRule& rule : kRules) v.push_back(ShenShaId(rule.name));
    return v;
  }();
  return ids[static_cast<std::size_t>(row)];
}
